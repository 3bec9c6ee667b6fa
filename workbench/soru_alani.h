#pragma once
// The workbench's question: "Soru:" over a few lines that edit the question of the exercise
// chosen beside it, and "Etkinliğin Sorusu", which puts that exercise's own question back.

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

    // From now on the field shows and edits `kaynak` (the sheet's question); until then it holds
    // a question of its own.
    void kaynagi_ayarla(QTextDocument *kaynak);
    // Puts the default question of `etkinlik` in, as one step that undo takes back.
    void etkinligin_sorusunu_koy(const QString &etkinlik);
    // The exercise has become `yeni`: a question that is still one of the defaults becomes
    // `yeni`'s. False when it is the teacher's own and stays as it is.
    bool etkinlige_uy(const QString &yeni);

  private:
    std::unique_ptr<MetinAynasi> ayna;
};
