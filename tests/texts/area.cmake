set(area_libs app_texts)
