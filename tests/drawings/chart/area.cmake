set(area_libs app_chart_drawings)
