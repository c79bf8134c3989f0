# Target vergo_fonts: writes share/vergo/fonts/*.FON (fonts issue).
add_custom_target(vergo_fonts)
