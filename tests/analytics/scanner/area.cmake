# The market scanner's logic; every *_test.cc here is picked up, ui/ holds the window tests, and
# each subfolder of its own tests links these libraries too.
set(area_libs app_scanner)
