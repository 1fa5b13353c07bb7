#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SharedDialogs.h"

namespace qlr::testsupport {

// Answers the shared dialogs from a script and records what was asked, so a test can check the
// exact messages a user would see. A dialog that comes without a scripted answer fails the test.
class ScriptedDialogs : public SharedDialogs {
public:
  struct Shown {
    std::string kind;  // "message", "query" (masked), "plainquery", "querypos", "checkpos", "list"
    std::string text;  // message text, or caption + "|" + prompt, or the list's caption
    MsgDlgType type = MsgDlgType::mtInformation;
    MsgDlgButtons buttons = 0;
  };
  struct Answer {
    ModalResult result = mrOk;  // for queries: mrOk confirms, anything else cancels
    std::string text;           // for queries: the text typed
    bool checked = false;       // for InputCheckPos
    std::vector<int> selected;  // for the list: the chosen lines, the first one being the current line
  };

  void Push(Answer answer) { answers_.push_back(std::move(answer)); }
  void PushResult(ModalResult result) { answers_.push_back(Answer{result, {}, false}); }
  void PushText(std::string text) { answers_.push_back(Answer{mrOk, std::move(text), false}); }
  void PushCancel() { answers_.push_back(Answer{mrCancel, {}, false}); }
  void PushLines(std::vector<int> selected) { answers_.push_back(Answer{mrOk, {}, false, std::move(selected)}); }

  const std::vector<Shown>& shown() const { return shown_; }
  // Runs while each message box is open, as messages that arrive meanwhile would.
  std::function<void()> whileMessageOpen;
  bool AllAnswered() const { return answers_.empty(); }
  // Every selection list shown, as it was asked for.
  const std::vector<ListWindowRequest>& listRequests() const { return listRequests_; }

  ModalResult MyMessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons, int) override {
    shown_.push_back({"message", std::string(text), type, buttons});
    if (whileMessageOpen) whileMessageOpen();
    return Next().result;
  }
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override {
    return Query("query", caption, prompt, text, nullptr);
  }
  bool PlainQuery(std::string_view caption, std::string_view prompt, std::string& text) override {
    return Query("plainquery", caption, prompt, text, nullptr);
  }
  bool InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text) override {
    return Query("querypos", caption, prompt, text, nullptr);
  }
  bool InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view, std::string& text,
                     bool& checked) override {
    return Query("checkpos", caption, prompt, text, &checked);
  }

  ModalResult ShowListWindow(const ListWindowRequest& request, std::string& listSelection,
                             std::vector<int>& selected) override {
    shown_.push_back({"list", request.caption, MsgDlgType::mtInformation, 0});
    listRequests_.push_back(request);
    const Answer answer = Next();
    if (answer.result != mrOk) return mrAbort;
    if (answer.selected.empty()) throw std::logic_error("a list answer needs the chosen lines");
    for (const int line : answer.selected) {
      if (line < 0 || static_cast<std::size_t>(line) >= request.lines.size()) {
        throw std::logic_error("the scripted list answer names a line the list does not have");
      }
    }
    listSelection = request.lines[static_cast<std::size_t>(answer.selected.front())];
    selected = answer.selected;
    return mrOk;
  }

private:
  Answer Next() {
    if (answers_.empty()) throw std::logic_error("a dialog was shown that the test did not expect");
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  bool Query(const char* kind, std::string_view caption, std::string_view prompt, std::string& text, bool* checked) {
    shown_.push_back({kind, std::string(caption) + "|" + std::string(prompt), MsgDlgType::mtInformation, 0});
    const Answer answer = Next();
    if (answer.result != mrOk) return false;
    text = answer.text;
    if (checked) *checked = answer.checked;
    return true;
  }

  std::deque<Answer> answers_;
  std::vector<Shown> shown_;
  std::vector<ListWindowRequest> listRequests_;
};

}  // namespace qlr::testsupport
