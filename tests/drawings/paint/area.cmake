# The drawing layer's painters on Cairo image surfaces; no display needed.
set(area_libs app_drawings_paint)
