# Sets VERGO_GLYPH_TABLE_SOURCE to the generated glyph table (platform issue).
set(VERGO_GLYPH_TABLE_SOURCE "" PARENT_SCOPE)
