# The release check links the message channel's implementation for its store path.
set(area_libs app_admin engine)
