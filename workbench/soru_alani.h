#pragma once
// The workbench's question: "Soru:" over a few lines that edit the question of the exercise
// chosen beside it, and "Etkinliğin Sorusu", which puts that exercise's own question back. The
// field edits the first section's question, the sheet's, or another section's own.

#include <QPointer>
#include <QWidget>

#include <memory>

class MetinAynasi;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;

class SoruAlani : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoruAlani)

  public:
    explicit SoruAlani(QWidget *parent = nullptr);
    ~SoruAlani() override;

    QPlainTextEdit *metin = nullptr;
    QPushButton *btn_etkinligin_sorusu = nullptr;

    // From now on the first section's question is `kaynak` (the sheet's question); until then it
    // is a text of the field's own.
    void kaynagi_ayarla(QTextDocument *kaynak);
    QString ilk_soru() const;
    // Makes the first section's question `metin`, as one step that undo takes back.
    void ilk_soruyu_koy(const QString &metin);
    // The field shows and edits the first section's question again.
    void ilk_bolumu_goster();
    // The field shows and edits `metin`, the question of another section, apart from the first's.
    void kendi_sorusunu_goster(const QString &metin);
    // Puts the default question of `etkinlik` in, as one step that undo takes back.
    void etkinligin_sorusunu_koy(const QString &etkinlik);
    // The exercise has become `yeni`: a question that is still one of the defaults becomes
    // `yeni`'s. False when it is the teacher's own and stays as it is.
    bool etkinlige_uy(const QString &yeni);

  private:
    void aynala();

    QTextDocument *kendi_kaynagi = nullptr;
    QPointer<QTextDocument> kaynak;
    std::unique_ptr<MetinAynasi> ayna;
};
