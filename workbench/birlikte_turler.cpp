#include "birlikte_turler.h"

#include "saat_turleri.h"

#include <QCheckBox>
#include <QGridLayout>

BirlikteTurler::BirlikteTurler(const QString &secilen, QWidget *parent)
    : QGroupBox(QStringLiteral("Birlikte Sorulacak Türler:"), parent) {
    setAccessibleName(QStringLiteral("Birlikte Sorulacak Türler"));
    // A bold title as the other headings have; the boxes keep the usual weight.
    QFont baslik = font();
    baslik.setBold(true);
    setFont(baslik);
    QFont duz = font();
    duz.setBold(false);
    // Two columns, so the six fit under the type's choice in three rows.
    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(6, 2, 6, 2);
    izgara->setVerticalSpacing(0);
    for (const QString &tur : saat::turler()) {
        auto *kutu = new QCheckBox(tur);
        kutu->setAccessibleName(tur);
        kutu->setFont(duz);
        const int sira = int(kutu_listesi.size());
        izgara->addWidget(kutu, sira / 2, sira % 2);
        kutu_listesi << kutu;
        // Only the teacher's clicks: what the program sets comes with a change it reports itself.
        connect(kutu, &QCheckBox::clicked, this, &BirlikteTurler::degisti);
    }
    secileni_degistir(secilen);
}

QStringList BirlikteTurler::birlikte() const {
    QStringList liste;
    for (int i = 0; i < kutu_listesi.size(); ++i)
        if (kutu_listesi[i]->isChecked() && saat::turler().at(i) != secili)
            liste << saat::turler().at(i);
    return liste;
}

void BirlikteTurler::secileni_degistir(const QString &tur) {
    if (QCheckBox *onceki = kutusu(secili)) {
        onceki->setEnabled(true);
        onceki->setChecked(!birlikte().isEmpty());
    }
    secili = tur;
    if (QCheckBox *kutu = kutusu(secili)) {
        kutu->setChecked(true);
        kutu->setEnabled(false);
    }
}

QStringList BirlikteTurler::uygula(const QStringList &turler) {
    for (int i = 0; i < kutu_listesi.size(); ++i) {
        const QString &tur = saat::turler().at(i);
        kutu_listesi[i]->setChecked(tur == secili || turler.contains(tur));
    }
    QStringList bilinmeyen;
    for (const QString &tur : turler)
        if (!kutusu(tur))
            bilinmeyen << tur;
    return bilinmeyen;
}

QCheckBox *BirlikteTurler::kutusu(const QString &tur) const {
    const qsizetype sira = saat::turler().indexOf(tur);
    return sira < 0 ? nullptr : kutu_listesi.at(sira);
}
