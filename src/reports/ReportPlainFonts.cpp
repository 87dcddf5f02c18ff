/*
 * Grows the vector to reach the index and makes a font's layout on first request; later calls
 * ignore the font passed.
 */
#include "reports/ReportPlainFonts.h"

ReportPlainFont& ReportPlainFonts::at(int index, const QFont& font) {
    if (size_t(index) >= m_fonts.size())
        m_fonts.resize(size_t(index) + 1);
    std::unique_ptr<ReportPlainFont>& plain = m_fonts[size_t(index)];
    if (!plain)
        plain = std::make_unique<ReportPlainFont>(font);
    return *plain;
}
