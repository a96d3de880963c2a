# The readers of every family, linked as the program links them.
set(area_libs app_confirmation app_forecast app_macd app_macd_insights app_scanner app_smc
  app_trend app_price_oi app_dashboard app_chart app_drawings app_sketches app_drawing_storage app_market_data
  app_core app_common)
