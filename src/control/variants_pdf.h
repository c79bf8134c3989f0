// variants.pdf: A4 pages of four task cards each (the free body of the
// beam, the problem in words, the signs and a line for the student's name),
// then the answer key, a page a variant: the whole figure with reactions
// and diagrams, the key values and the table of sections.
#pragma once

#include <string>

#include "analysis/exact_text.h"
#include "analysis/problem_variants.h"
#include "control/variants_answers.h"
#include "platform/pdf_document.h"

namespace control {

struct VariantsPdf {
  platform::PdfDocument document;
  analysis::VariantSet set;
  analysis::Language language = analysis::Language::russian;
  int count = 0;           // variants in the set: the page count follows
  int page = 0;            // pages begun
  int cards_on_page = 0;   // cards on the page begun
  bool answer_key = false; // the cards now added are the key's
};

constexpr int cards_per_page = 4;  // task cards; the key has a page a variant

// Pages a set of count variants takes: its tasks, then its key.
int variants_pdf_pages(int count);

// Opens the document, written into file (begun by the caller, taken over
// here), for a set of count variants.
bool open_variants_pdf(VariantsPdf& pdf, platform::NewFile& file, const analysis::VariantSet& set,
                       int count, analysis::Language language, std::string& error);
// The variant's task card.
void add_task_card(VariantsPdf& pdf, const VariantAnswer& answer);
// From here on the cards go on the answer key's pages.
void begin_answer_key(VariantsPdf& pdf);
// The variant's page of the key.
void add_answer_card(VariantsPdf& pdf, const VariantAnswer& answer);
// Measures a text in each of the document's fonts, so that their caches
// are filled before the document and other drawings go on side by side.
void warm_up_fonts(VariantsPdf& pdf);
// Ends the last page and writes the file.
bool close_variants_pdf(VariantsPdf& pdf, std::string& error);

}  // namespace control
