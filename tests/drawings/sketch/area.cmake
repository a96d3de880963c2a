set(area_libs app_sketches)
