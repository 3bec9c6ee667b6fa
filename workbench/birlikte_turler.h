#pragma once
// "Birlikte Sorulacak Türler": a check box for each clock type a sheet may mix with the one chosen
// in "Saat Türü", which is always among them, checked and fixed.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QCheckBox;

class BirlikteTurler : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirlikteTurler)

  public:
    explicit BirlikteTurler(const QString &secilen, QWidget *parent = nullptr);

    // The box of each clock type, in the order of saat::turler().
    const QList<QCheckBox *> &kutular() const { return kutu_listesi; }

    // The checked types besides the chosen one, in the order of saat::turler().
    QStringList birlikte() const;

    // `tur` becomes the chosen type, checked and fixed. The one chosen before stays checked when
    // other types were mixed with it, so a sheet of one type stays a sheet of one type.
    void secileni_degistir(const QString &tur);

    // Checks the types of `turler` and the chosen one, and no other; returns the texts of
    // `turler` that are no clock type.
    QStringList uygula(const QStringList &turler);

  Q_SIGNALS:
    // The teacher checked or unchecked a box.
    void degisti();

  private:
    QCheckBox *kutusu(const QString &tur) const;

    QList<QCheckBox *> kutu_listesi;
    QString secili;
};
