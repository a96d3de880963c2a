# The Price / OI Insights card's logic; ui/ holds the window tests.
set(area_libs app_price_oi)
