#include "erisilebilir_ad.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

namespace {

// Qt's combo box on Linux is named after its current item, its label left to a relation; this
// one answers to its own name where it has one, as on other systems, and is otherwise Qt's.
class AdliAcilirKutu : public QAccessibleWidget {
  public:
    explicit AdliAcilirKutu(QComboBox *kutu) : QAccessibleWidget(kutu, QAccessible::ComboBox) {}

    QString text(QAccessible::Text tur) const override {
        switch (tur) {
        case QAccessible::Name: {
            const QString ad = QAccessibleWidget::text(tur);
            return ad.isEmpty() ? deger() : ad;
        }
        case QAccessible::Value:
            return deger();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(tur);
        }
    }

    // The list of items, then the line edit of an editable one, as Qt's own.
    int childCount() const override { return kutu()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int sira) const override {
        if (sira == 0)
            return QAccessible::queryAccessibleInterface(kutu()->view());
        if (sira == 1 && kutu()->isEditable())
            return QAccessible::queryAccessibleInterface(kutu()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *cocuk) const override {
        if (cocuk && cocuk->object() == kutu()->view())
            return 0;
        if (cocuk && kutu()->isEditable() && cocuk->object() == kutu()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        if (!kutu()->isEditable())
            return nullptr;
        const QLineEdit *satir = kutu()->lineEdit();
        return QRect(satir->mapToGlobal(QPoint()), satir->size()).contains(x, y) ? child(1)
                                                                                 : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &eylem) override {
        if (!actionNames().contains(eylem))
            return;
        if (kutu()->view()->isVisible())
            kutu()->hidePopup();
        else
            kutu()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    QComboBox *kutu() const { return static_cast<QComboBox *>(widget()); }
    QString deger() const {
        return kutu()->isEditable() ? kutu()->lineEdit()->text() : kutu()->currentText();
    }
};

QAccessibleInterface *acilir_kutu_arayuzu(const QString &sinif, QObject *nesne) {
    if (sinif != QLatin1String("QComboBox"))
        return nullptr;
    auto *kutu = qobject_cast<QComboBox *>(nesne);
    return kutu ? new AdliAcilirKutu(kutu) : nullptr;
}

// A combo box gets Qt's interface, kept for its life, as soon as it reports its first item: one
// made before the factory was installed, or before the box was named, gives way to ours.
void acilir_kutuyu_adlandir(QComboBox *kutu) {
    static const bool kuruldu = (QAccessible::installFactory(acilir_kutu_arayuzu), true);
    Q_UNUSED(kuruldu);
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(kutu);
    if (arayuz && !dynamic_cast<AdliAcilirKutu *>(arayuz))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(arayuz));
}

} // namespace

QString okunan_etiket(const QString &etiket_metni) {
    QString metin = etiket_metni;
    if (Qt::mightBeRichText(metin)) {
        QTextDocument belge;
        belge.setHtml(metin);
        metin = belge.toPlainText();
    }
    metin = metin.trimmed();
    if (metin.endsWith(QLatin1Char(':')))
        metin.chop(1);
    return metin.trimmed();
}

void etiketle(QLabel *etiket, QWidget *denetim) {
    etiket->setBuddy(denetim);
    denetim->setAccessibleName(okunan_etiket(etiket->text()));
    if (auto *kutu = qobject_cast<QComboBox *>(denetim))
        acilir_kutuyu_adlandir(kutu);
}

QLabel *etiket(const QString &metin, QWidget *denetim) {
    auto *yeni = new QLabel(metin);
    etiketle(yeni, denetim);
    return yeni;
}
