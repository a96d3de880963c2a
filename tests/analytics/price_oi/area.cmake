# The Price / OI logic: the Insights card, the label thresholds and the leverage-flush card's
# load; ui/ holds the window tests.
set(area_libs app_price_oi)
