// Keeps the library non-empty until its first part lands; delete then.
