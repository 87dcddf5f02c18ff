#include <QTest>
class CardListSetupTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(CardListSetupTest)
#include "tst_cardlist_setup.moc"
