# The replay chart painter takes its label text set-up from the shared paint library.
set(area_libs app_scanner app_common_paint)
