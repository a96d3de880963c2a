# The dashboard's loads against the loopback service, with the chart's candle requests the
# Market Brief takes its price from.
set(area_libs app_dashboard app_chart)
