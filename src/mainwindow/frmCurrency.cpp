/*
 * Dialog for the currency symbol and its place beside amounts. The controls start from the given
 * Currency; every change of the symbol, the After button or the space box rebuilds a Currency
 * through chosen, and showPreview checks its symbol with Currency::problem, enabling OK only when
 * there is none. LoadTheForm reads the stored currency, runs the dialog modally, and stores and
 * announces the result only when it differs from what is stored.
 */
#include "mainwindow/frmCurrency.h"

#include "data/AppError.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"
#include "shell/OkCancelButtons.h"
#include "shell/Theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
} // namespace

frmCurrency::frmCurrency(const Currency& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCurrency"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_symbol = new QComboBox(this);
    m_symbol->setObjectName(QStringLiteral("cboSymbol"));
    m_symbol->setEditable(true);
    // NoInsert keeps a typed symbol out of the list; only the edit text carries it.
    m_symbol->setInsertPolicy(QComboBox::NoInsert);
    // A few common ones; any other short symbol can be typed.
    m_symbol->addItems({QStringLiteral("$"), QStringLiteral("\u20ac"), QStringLiteral("\u00a3"),
                        QStringLiteral("\u00a5"), QStringLiteral("CHF"), QStringLiteral("kr")});
    // On an editable combo this puts any stored symbol in the edit field, even one that is not
    // among the listed items.
    m_symbol->setCurrentText(current.symbol());
    m_symbol->setToolTip(tr("The symbol shown with every amount, at most %1 "
                            "characters")
                             .arg(Currency::maxSymbolLength));
    QLabel* symbolLabel = label(this, QStringLiteral("lblSymbol"), tr("&Symbol:"));
    symbolLabel->setBuddy(m_symbol);
    form->addRow(symbolLabel, m_symbol);
    layout->addLayout(form);

    auto* place = new QGroupBox(tr("Place"), this);
    place->setObjectName(QStringLiteral("fraPlace"));
    auto* placeLayout = new QVBoxLayout(place);
    m_before = new QRadioButton(tr("&Before the amount"), place);
    m_before->setObjectName(QStringLiteral("optBefore"));
    m_after = new QRadioButton(tr("&After the amount"), place);
    m_after->setObjectName(QStringLiteral("optAfter"));
    m_spaced = new QCheckBox(tr("&With a space between them"), place);
    m_spaced->setObjectName(QStringLiteral("chkSpace"));
    for (QWidget* control : std::initializer_list<QWidget*>{m_before, m_after, m_spaced})
        placeLayout->addWidget(control);
    (current.after() ? m_after : m_before)->setChecked(true);
    m_spaced->setChecked(current.spaced());
    layout->addWidget(place);

    m_preview = label(this, QStringLiteral("lblPreview"));
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_preview);
    m_problem = label(this, QStringLiteral("lblProblem"));
    m_problem->setWordWrap(true);
    // The warning colour is derived from the dialog's palette by Theme::errorText and set only on
    // this label's text.
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, Theme::errorText(palette()));
    m_problem->setPalette(warning);
    layout->addWidget(m_problem);

    auto* buttons = new OkCancelButtons(this);
    m_ok = buttons->okButton();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    connect(m_symbol, &QComboBox::currentTextChanged, this, &frmCurrency::showPreview);
    // Only m_after is connected: switching between the two radios always toggles m_after, so this
    // one connection sees every change of place without running showPreview twice.
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{m_after, m_spaced})
        connect(control, &QAbstractButton::toggled, this, &frmCurrency::showPreview);
    // Sets the preview and OK state before the dialog shows; a stored symbol that now has a
    // problem opens with OK disabled.
    showPreview();
}

Currency frmCurrency::chosen() const {
    // The symbol is trimmed, so " kr " is checked and stored as "kr".
    return Currency(m_symbol->currentText().trimmed(), m_after->isChecked(), m_spaced->isChecked());
}

void frmCurrency::showPreview() {
    const Currency currency = chosen();
    const QString problem = Currency::problem(currency.symbol());
    // An unusable symbol is refused here, before anything is stored.
    m_ok->setEnabled(problem.isEmpty());
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_preview->setText(
        tr("Preview: %1").arg(problem.isEmpty() ? currency.formatCents(previewCents) : QString()));
}

bool frmCurrency::LoadTheForm(QWidget* parent, Database& db, CollectionEvents& events) {
    try {
        // Reading the stored currency can throw an AppError, as storing can; both are caught below
        // and shown under SetCurrency.
        frmCurrency window(Currency::stored(db), parent);
        if (ModalDialog::exec(window) != QDialog::Accepted)
            return false;
        const Currency chosen = window.chosen();
        // Comparing with a fresh read means OK with nothing changed stores nothing, sends no
        // currencyChanged and returns false.
        if (chosen == Currency::stored(db))
            return false;
        Currency::store(db, chosen);
        Q_EMIT events.currencyChanged();
        return true;
    } catch (const AppError& error) {
        ErrorBox::showInModule(parent, error, QStringLiteral("SetCurrency"));
        return false;
    }
}

// Static, so the title is available without building the dialog.
QString frmCurrency::caption() {
    return tr("Currency");
}
