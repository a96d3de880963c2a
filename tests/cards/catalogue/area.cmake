# Every card of the catalogue as the plugs add it, made in a real window under Xvfb against the
# loopback service.
set(area_libs app_confirmation_ui app_scanner_ui app_trend_ui app_macd_ui app_forecast_ui
  app_price_oi_ui app_strategy_ui PkgConfig::X11)
