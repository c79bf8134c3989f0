// The ELF checks of a module file: every offset and length the headers give
// is compared with the file's size before anything relies on it.
#include "platform/elf_check.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// This build's own class: a 32-bit module cannot be loaded by a 64-bit program.
constexpr unsigned char own_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char own_data =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// offset + count * entry_size <= size, without overflowing.
bool table_fits(uint64_t offset, uint64_t count, uint64_t entry_size, uint64_t size) {
  // Checked first, since size - offset below would wrap to a huge number for an offset past the
  // end.
  if (offset > size) return false;
  // Dividing avoids the product, which could overflow: with 100 bytes left and 3 entries the
  // quotient is 33, so entries of 33 bytes (99) fit and of 34 (102) do not.
  return count == 0 || entry_size <= (size - offset) / count;
}

template <typename Record>
Record record_at(std::string_view bytes, uint64_t offset) {
  Record record;
  // Copied out because a file offset need not be aligned for Record; the range is not checked
  // here, so the caller must have done it.
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

bool header_fits(const ElfW(Ehdr)& header, std::string& cause) {
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    cause = "not an ELF object";
    return false;
  }
  if (header.e_ident[EI_CLASS] != own_class || header.e_ident[EI_DATA] != own_data ||
      header.e_type != ET_DYN) {
    cause = "not a shared object of this machine";
    return false;
  }
  // segments_fit steps through the table by sizeof(ElfW(Phdr)), so any other entry size would make
  // it read the wrong bytes.
  if (header.e_phnum > 0 && header.e_phentsize != sizeof(ElfW(Phdr))) {
    cause = "program headers of an unknown size";
    return false;
  }
  return true;
}

bool segments_fit(std::string_view bytes, const ElfW(Ehdr)& header, std::string& cause) {
  for (uint64_t i = 0; i < header.e_phnum; ++i) {
    // In bounds only because complete_elf_object has already passed the whole table through
    // table_fits.
    const auto segment = record_at<ElfW(Phdr)>(bytes, header.e_phoff + i * sizeof(ElfW(Phdr)));
    // The segment counts as one entry of p_filesz bytes, the part taken from the file; p_memsz may
    // be larger, as for zero-filled data.
    if (segment.p_type == PT_LOAD && !table_fits(segment.p_offset, 1, segment.p_filesz, bytes.size())) {
      cause = "truncated: a loaded segment ends past the end of the file";
      return false;
    }
  }
  return true;
}

}  // namespace

bool complete_elf_object(std::string_view bytes, std::string& cause) {
  if (bytes.size() < sizeof(ElfW(Ehdr))) {
    cause = "truncated: shorter than an ELF header";
    return false;
  }
  const auto header = record_at<ElfW(Ehdr)>(bytes, 0);
  if (!header_fits(header, cause)) return false;
  if (!table_fits(header.e_phoff, header.e_phnum, header.e_phentsize, bytes.size())) {
    cause = "truncated: the program headers end past the end of the file";
    return false;
  }
  if (!table_fits(header.e_shoff, header.e_shnum, header.e_shentsize, bytes.size())) {
    cause = "truncated: the section headers end past the end of the file";
    return false;
  }
  return segments_fit(bytes, header, cause);
}

}  // namespace platform
