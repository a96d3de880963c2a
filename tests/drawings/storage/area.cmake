set(area_libs app_drawing_storage)
