#pragma once

#include "reports/ReportPlainFont.h"

#include <memory>
#include <vector>

class QFont;

// The plain-text layouts of a report's fonts, each made when first asked for; shared by the
// measuring while the pages are laid out and the painting of them, so that what one learnt
// about a character or a pair the other need not learn again.
class ReportPlainFonts {
public:
    // The layout of the report's font with this index (condensed forms included).
    ReportPlainFont& at(int index, const QFont& font);

private:
    std::vector<std::unique_ptr<ReportPlainFont>> m_fonts;
};
