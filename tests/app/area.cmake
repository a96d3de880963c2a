# The shipped program started as a user starts it, on a display of its own.
set(area_libs app_platform PkgConfig::X11)
