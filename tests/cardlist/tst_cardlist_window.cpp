#include <QTest>
class CardListWindowTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(CardListWindowTest)
#include "tst_cardlist_window.moc"
