# The chart's painters on Cairo image surfaces; no display needed.
set(area_libs app_chart_paint)
