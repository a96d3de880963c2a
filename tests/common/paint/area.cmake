# The shared Cairo painters of the analytics cards, on image surfaces; no display.
set(area_libs app_common_paint)
