# The scanner cards' logic (the folder's name would otherwise pick the card kit alone).
set(area_libs app_scanner)
