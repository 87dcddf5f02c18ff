/*
 * Sets the text of the first report-header label with the given name, leaving every other band
 * untouched.
 */
#include "reports/ReportLayout.h"

bool ReportLayout::setHeaderCaption(const QString& labelName, const QString& caption) {
    for (ReportElement& element : reportHeader.elements) {
        if (element.name == labelName && element.kind == ReportElement::Kind::Label) {
            element.text = caption;
            return true;
        }
    }
    return false;
}
