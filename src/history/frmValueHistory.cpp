/*
 * Shows the value history as a dialog: a combo box of series (the whole collection first, then
 * each set found in the history), a line chart of value by date, and a table of the same points,
 * newest first. Choosing a series reloads its points from ValueHistory into the model, and both
 * the table and drawChart read the points from there. With no points, a label replaces the chart
 * and both save buttons are disabled. AppError thrown while the dialog is built is reported by
 * LoadTheForm; each save handler reports its own errors.
 */
#include "history/frmValueHistory.h"

#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/UserFileWriter.h"
#include "exchange/CardExport.h"
#include "history/ValueHistory.h"
#include "history/ValueHistoryModel.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/ModalDialog.h"
#include "shell/Theme.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
qint64 msecsOf(const QDate& day) {
    // Each day maps to local midnight in milliseconds since the epoch, the x unit that
    // QDateTimeAxis reads.
    return day.startOfDay().toMSecsSinceEpoch();
}

// Points stay visible while few enough to tell apart: a single snapshot is a point, not a line.
constexpr int visiblePoints = 60;
} // namespace

frmValueHistory::frmValueHistory(Database& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("frmValueHistory"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);

    auto* choose = new QHBoxLayout;
    auto* seriesLabel = new QLabel(tr("&Show:"), this);
    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("cmbSeries"));
    m_series->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    seriesLabel->setBuddy(m_series);
    choose->addWidget(seriesLabel);
    choose->addWidget(m_series);
    choose->addStretch(1);
    layout->addLayout(choose);

    auto* body = new QHBoxLayout;
    m_chartView = new QChartView(new QChart, this);
    m_chartView->setObjectName(QStringLiteral("chtValue"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setAccessibleName(tr("Value over time"));
    m_chartView->chart()->legend()->hide();
    m_empty = new QLabel(tr("No value snapshot has been recorded yet.\n\nFile > Record "
                            "Value Snapshot records one now; the program records one "
                            "when it closes after a value changed."),
                         this);
    m_empty->setObjectName(QStringLiteral("lblNoSnapshots"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_model = new ValueHistoryModel(this);
    // The currency is set before any points are loaded, as the model asks.
    m_model->setCurrency(Currency::stored(m_db));
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblValues"));
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Snapshots"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    body->addWidget(m_chartView, 3);
    body->addWidget(m_empty, 3);
    body->addWidget(m_table, 2);
    layout->addLayout(body, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_saveCsv = buttons->addButton(tr("Save as &CSV..."), QDialogButtonBox::ActionRole);
    m_saveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    m_savePng = buttons->addButton(tr("Save as &PNG..."), QDialogButtonBox::ActionRole);
    m_savePng->setObjectName(QStringLiteral("cmdSavePng"));
    auto* close = buttons->addButton(tr("C&lose"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_saveCsv, m_savePng, close})
        button->setAutoDefault(false);
    connect(m_saveCsv, &QPushButton::clicked, this, &frmValueHistory::saveCsv);
    connect(m_savePng, &QPushButton::clicked, this, &frmValueHistory::savePng);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    fillSeriesBox();
    // The connection is made after filling, so the signal that adding the first item can emit does
    // not draw early; the first series is drawn explicitly on the next line.
    connect(m_series, &QComboBox::currentIndexChanged, this, [this] { showSeries(seriesName()); });
    // An empty name is the whole collection, matching the first combo item, which carries no data.
    showSeries({});

    // The size is capped at 1000 by 620 and at 90% of the available screen; 1000 by 640 is used
    // when there is no screen.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.9 : QSize(1000, 640);
    resize(std::min(1000, room.width()), std::min(620, room.height()));
}

void frmValueHistory::LoadTheForm(QWidget* parent, Database& db) {
    try {
        // Building the window inside the try means AppError from its database reads, or from exec,
        // is shown under this module name.
        frmValueHistory window(db, parent);
        ModalDialog::exec(window);
    } catch (const AppError& error) {
        ErrorBox::showInModule(parent, error, QStringLiteral("ValueHistory"));
    }
}

QChart* frmValueHistory::chart() const {
    return m_chartView->chart();
}

void frmValueHistory::fillSeriesBox() {
    // No item data is given here, so seriesName returns empty for this entry, the same as the
    // whole-collection rows' Set_Name.
    m_series->addItem(wholeCollectionText());
    for (const QString& set : ValueHistory(m_db).sets())
        m_series->addItem(set, set);
}

QString frmValueHistory::seriesName() const {
    return m_series->currentData().toString(); // the whole collection carries no name
}

void frmValueHistory::showSeries(const QString& setName) {
    m_model->setPoints(ValueHistory(m_db).series(setName));
    const bool any = m_model->rowCount() > 0;
    m_chartView->setVisible(any);
    m_empty->setVisible(!any);
    m_saveCsv->setEnabled(any);
    m_savePng->setEnabled(any);
    drawChart(setName.isEmpty() ? wholeCollectionText() : setName);
}

void frmValueHistory::drawChart(const QString& title) {
    QChart* chart = m_chartView->chart();
    chart->setTheme(Theme::isDark(palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->removeAllSeries();
    // The previous series and axes are removed first; otherwise the last series' line and axes
    // would stay on the chart.
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(title);
    const QList<ValuePoint>& points = m_model->points();
    if (points.isEmpty())
        return;
    auto* line = new QLineSeries(chart);
    double highest = 0;
    for (const ValuePoint& point : points) {
        // Cents become units, so 12345 becomes 123.45 on the value axis.
        const double value = double(point.valueCents) / 100;
        line->append(double(msecsOf(point.date)), value);
        highest = std::max(highest, value);
    }
    line->setPointsVisible(points.size() <= visiblePoints);
    chart->addSeries(line);

    auto* dates = new QDateTimeAxis(chart);
    const QDate first = points.first().date;
    const QDate last = points.last().date;
    // When more than 400 days separate the first and last points, labels switch to month and year.
    dates->setFormat(first.daysTo(last) > 400 ? QStringLiteral("MMM yyyy")
                                              : QStringLiteral("yyyy-MM-dd"));
    // One day either side when all snapshots share a day, so the point is not on the frame.
    dates->setRange(first.addDays(first == last ? -1 : 0).startOfDay(),
                    last.addDays(first == last ? 1 : 0).startOfDay());
    // The tick count is the number of days spanned plus one, kept between 2 and 6: 3 days apart
    // gives 4 ticks, and the same day gives 2.
    dates->setTickCount(std::clamp(int(first.daysTo(last)) + 1, 2, 6));
    auto* values = new QValueAxis(chart);
    // This leaves 10% headroom above the highest value; when every value is zero the range is 0 to
    // 1 rather than empty.
    values->setRange(0, highest > 0 ? highest * 1.1 : 1);
    // A printf format: a percent sign in the symbol is doubled to stay text.
    const Currency& currency = m_model->currency();
    values->setLabelFormat(Currency(QString(currency.symbol()).replace(u'%', QStringLiteral("%%")),
                                    currency.after(), currency.spaced())
                               .withSymbol(QStringLiteral("%.0f")));
    // Nice numbers may widen the range set above to round tick values.
    values->applyNiceNumbers();
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // Qt requires both axes to be added to the chart before the series is attached to them.
    line->attachAxis(dates);
    line->attachAxis(values);
}

QString frmValueHistory::askTarget(const QString& format, const QString& filter) {
    // For a set named X the suggested file is "Value History - X" with the format's suffix, in the
    // home directory.
    const QString name =
        seriesName().isEmpty() ? caption() : caption() + QStringLiteral(" - ") + seriesName();
    const QString suffix = format.toLower();
    return FileDialog::getSaveFileName(this, tr("Save as %1").arg(format),
                                       QDir::home().filePath(name + '.' + suffix), filter, suffix);
}

void frmValueHistory::saveCsv() {
    const QString file = askTarget(QStringLiteral("CSV"), tr("CSV files (*.csv)"));
    // An empty name means the user cancelled, so nothing is written.
    if (file.isEmpty())
        return;
    try {
        CardExport::writeCsv(m_model->table(), file, CsvOptions{},
                             CollectionFiles::programCollection());
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdSaveCsv_Click"));
    }
}

void frmValueHistory::savePng() {
    const QString file = askTarget(QStringLiteral("PNG"), tr("PNG pictures (*.png)"));
    if (file.isEmpty())
        return;
    try {
        // grab renders the chart view at its current on-screen size.
        const QImage picture = m_chartView->grab().toImage();
        UserFileWriter writer(file, CollectionFiles::programCollection());
        // If encoding fails, the error is thrown before commit, so commit runs only after the
        // picture was written to the writer's device.
        if (!picture.save(&writer.device(), "PNG"))
            throw UserFileWriter::writeError(file, tr("the picture could not be encoded"));
        writer.commit();
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdSavePng_Click"));
    }
}

QString frmValueHistory::caption() {
    return tr("Value History");
}

QString frmValueHistory::wholeCollectionText() {
    return tr("Whole collection");
}
