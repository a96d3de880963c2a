# The Trend Tracker card's logic; every *_test.cc here is picked up, ui/ holds the window tests.
set(area_libs app_trend)
