/*
 * Builds the about box with its fixed captions and scaled positions, and leaves the product,
 * notice and address labels to be filled from outside before it is shown. The focus is dropped at
 * each showing and again when the website button is clicked, after which the click is passed on to
 * OpenWebSite.
 */
#include "tools/about/AboutBox.h"

namespace qlr {

TmyAboutBox::TmyAboutBox(ui::Application& app)
    : Form(app, "TmyAboutBox", "myAboutBox"),
      Panel1(Add<ui::GroupBox>("Panel1")),
      ProgramIcon(Add<ui::IconView>("ProgramIcon")),
      ProductName(Add<ui::Label>("ProductName")),
      Copyright(Add<ui::Label>("Copyright")),
      Comments(Add<ui::Label>("Comments")),
      OKButton(Add<ui::Button>("OKButton")),
      WebButton(Add<ui::Button>("WebButton")) {
  SetCaption("About Quillora");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetClientWidth(Scale(361));
  SetClientHeight(Scale(238));
  // The control that takes the dropped focus sits far left of the client area, so its focus frame
  // is not seen.
  FocusSink().SetLeft(-500);

  Comments.SetWordWrap(true);
  Panel1.SetBounds(Scale(8), Scale(4), ClientWidth() - Scale(16), Scale(156));
  // The four controls move into the panel, so the bounds set below count from the panel's corner,
  // not the form's.
  for (ui::Control* inside : {static_cast<ui::Control*>(&ProgramIcon), static_cast<ui::Control*>(&ProductName),
                              static_cast<ui::Control*>(&Copyright), static_cast<ui::Control*>(&Comments)}) {
    inside->SetParent(&Panel1);
  }
  ProgramIcon.SetIcon(ui::SystemIcon::Application);
  ProgramIcon.SetBounds(Scale(16), Scale(20), Scale(32), Scale(32));
  const int textLeft = Scale(64);
  // At scale 1 the panel is 361 - 16 = 345 wide, which leaves 345 - 64 - 12 = 269 for the text.
  const int textWidth = Panel1.Width() - textLeft - Scale(12);
  ui::Font nameFont = ProductName.Font();
  nameFont.bold = true;
  nameFont.size = 10;
  ProductName.SetFont(nameFont);
  ProductName.SetBounds(textLeft, Scale(20), textWidth, Scale(20));
  Copyright.SetBounds(textLeft, Scale(42), textWidth, Scale(16));
  Comments.SetBounds(Scale(16), Scale(72), Panel1.Width() - Scale(28), Scale(76));

  // Both buttons sit on the box's middle line.
  OKButton.SetCaption("OK");
  OKButton.modalResult = mrOk;
  OKButton.SetDefault(true);
  OKButton.Cancel = true;
  const int buttonWidth = Scale(75);
  const int buttonHeight = Scale(25);
  OKButton.SetBounds((ClientWidth() - buttonWidth) / 2, Scale(168), buttonWidth, buttonHeight);
  WebButton.SetCaption("Website");
  WebButton.SetBounds((ClientWidth() - buttonWidth) / 2, Scale(203), buttonWidth, buttonHeight);
  WebButton.OnClick = [this](ui::Control&) { WebButtonClick(); };
  OnShow = [this](ui::Control&) { FormShow(); };
}

void TmyAboutBox::FormShow() { DropFocus(); }

void TmyAboutBox::WebButtonClick() {
  DropFocus();
  // Calling an empty std::function would throw, so without a command the click only drops the
  // focus.
  if (OpenWebSite) OpenWebSite();
}

}  // namespace qlr
