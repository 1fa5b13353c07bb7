// A form that takes dropped files and web addresses and keeps each drop: a label, and a memo on a
// page of a page control.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"

namespace qlr::ui {

class DropFormTest : public ::testing::Test {
protected:
  DropFormTest() {
    form.SetBorderStyle(BorderStyle::Dialog);
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    name.SetBounds(10, 10, 200, 20);
    pages.SetBounds(10, 40, 380, 250);
    memo.SetParent(&page);
    memo.SetBounds(5, 5, 100, 100);
    form.SetAcceptsFiles(true);
    form.SetAcceptsLinks(true);
    form.OnDropFiles = [this](Form& sender, const FileDrop& drop) {
      EXPECT_EQ(&sender, &form);
      drops.push_back(drop);
    };
    form.OnDropLink = [this](Form& sender, const LinkDrop& drop) {
      EXPECT_EQ(&sender, &form);
      links.push_back(drop);
    };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TDropForm"};
  Label& name = form.Add<Label>("CatName");
  PageControl& pages = form.Add<PageControl>("Pages");
  TabSheet& page = pages.AddPage("Page", "Page");
  Memo& memo = form.Add<Memo>("Memo");
  std::vector<FileDrop> drops;
  std::vector<LinkDrop> links;
};

}  // namespace qlr::ui
