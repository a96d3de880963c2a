# The scanner cards' loads and rows (the folder shares the card kit's name: it names its library).
set(area_libs app_scanner)
