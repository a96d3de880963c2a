# The MACD analytics' logic; every *_test.cc here is picked up, ui/ holds the window tests.
set(area_libs app_macd_insights)
