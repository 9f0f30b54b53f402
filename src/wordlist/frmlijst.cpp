#include "frmlijst.h"

#include "builtin.h"
#include "frmhelp.h"
#include "frmorkest5.h"
#include "msgbox.h"
#include "returncodes.h"
#include "screens.h"
#include "toonland.h"
#include "transitions.h"
#include "wordlist.h"

using Layout::Weight::Bold;


const QString frmLijst::Sorry = QStringLiteral(
    "Sorry vriendje !  Er is blijkbaar iets niet in orde ! "
    "Klik even op de knop 'HELP MIJ' om te kijken wat het probleem kan zijn ! ");

void frmLijst::build()
{
    caption(Toonland::Caption);
    backColour(Colour::LightGreen);

    label(lblReken, Toonland::Banner, {360, 0, 11175, 735})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(27.75, Bold);
    label(lblBoom, QStringLiteral("Klik in de lijst op het woord dat je zoekt."), {360, 720, 10095, 615})
        ->colours(Colour::LightGreen, Colour::DarkRed)->arial(26.25, Bold);
    ComboBox* zoek = comboBox(cboZoek, {360, 1440, 3855, 5790})
        ->colours(Colour::LightYellow, Colour::Red)->arial(14.25, Bold);
    on(zoek, &ComboBox::Change, &frmLijst::cboZoek_Change);
    on(zoek, &ComboBox::Click, &frmLijst::cboZoek_Click);
    label(Label3, QStringLiteral("Tik enkele beginletters in als je het woord niet ziet."), {4320, 1440, 7095, 495})
        ->colours(Colour::LightGreen, Colour::Red)->arial(14.25, Bold);
    label(lblZoek, QStringLiteral("Wil je de betekenis ervan ?"), {4320, 1920, 4815, 495})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(18, Bold)->hidden();
    // Ends with a space and runs on into the caption of the button beside it.
    label(lblZoek2, QStringLiteral("Klik dan even op "), {4320, 2520, 3015, 495})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(18, Bold)->hidden();
    on(button(cmdZoek, QStringLiteral("&ZOEKEN"), {7440, 2400, 1575, 615})
           ->coloured(Colour::Yellow)->arial(15.75, Bold)->hidden()->disabled(),
       &CommandButton::Click, &frmLijst::cmdZoek_Click);
    textBox(txtZoek1, QString(), {4320, 3120, 7335, 1935}, TextBox::MultiLine)
        ->readOnly()->scrollWhenLong()->colours(Colour::LightYellow, Colour::Red)->arial(15.75, Bold)->hidden();
    image(Image2, {4680, 5160, 3255, 2055})->stretch()->picture(BuiltIn::picture(QStringLiteral("frmlijst.Image2.gif")));
    image(Image1, {8040, 5160, 3495, 2055})->stretch()->picture(BuiltIn::picture(QStringLiteral("frmlijst.Image1.gif")));
    listBox(lstKolom2, {6960, 7680, 615, 300})
        ->colours(Colour::LightGrey, Qt::black)->arial(9.75, Bold)->hidden();
    on(button(cmdMediaPlayer, QStringLiteral("&MUZIEK AAN/UIT"), {360, 7440, 1335, 615})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold),
       &CommandButton::Click, &frmLijst::cmdMediaPlayer_Click);
    on(button(cmdHelp, QStringLiteral("&HELP MIJ"), {1920, 7440, 1335, 615})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold),
       &CommandButton::Click, &frmLijst::cmdHelp_Click);
    on(button(cmdEinde, QStringLiteral("&Sluiten"), {5400, 7440, 1455, 615})->arial(15.75),
       &CommandButton::Click, &frmLijst::cmdEinde_Click);

    tabOrder({cmdZoek, cmdHelp, cboZoek, cmdMediaPlayer, txtZoek1, cmdEinde});
}

void frmLijst::Form_Load()
{
    const WordList::Entries entries = WordList::read(WordList::path());
    cboZoek->addItems(entries.words);
    lstKolom2->addItems(entries.meanings);
}

void frmLijst::cboZoek_Change()
{
    txtZoek1->setText(QString());
    txtZoek1->setVisible(false);
    lblZoek->setVisible(false);
    lblZoek2->setVisible(false);
    cmdZoek->setEnabled(false);
    cmdZoek->setVisible(false);
}

void frmLijst::cboZoek_Click()
{
    lstKolom2->setListIndex(cboZoek->listIndex());
    txtZoek1->setText(lstKolom2->text());
    lblZoek->setVisible(true);
    lblZoek2->setVisible(true);
    cmdZoek->setEnabled(true);
    cmdZoek->setVisible(true);
    if (txtZoek1->text() == QString()) {
        MsgBox::ok(Sorry);
        cboZoek->setText(QString()); // runs cboZoek_Change: back to idle
        cboZoek->SetFocus();
    }
}

void frmLijst::cmdZoek_Click()
{
    txtZoek1->setVisible(true);
}

void frmLijst::cmdHelp_Click()
{
    Go::create<frmHelp>();
    start().txtHelp->setText(QStringLiteral("1"));
    start().eenForm->show();
    hide();
}

void frmLijst::cmdMediaPlayer_Click()
{
    Muziek::WisselMuziek();
}

void frmLijst::cmdEinde_Click()
{
    // Never leave the child without a screen: a code that names no page (nothing writes
    // one, but the register is only text) leads to the chapter menu.
    if (!ReturnCodes::showPage(start().txtLijst->text()))
        Go::showByName<frmOrkest5>();
    unload();
}
