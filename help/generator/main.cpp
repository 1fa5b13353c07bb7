// Writes the help file's function reference: helpgen NOTES OUTPUT.
#include <fstream>
#include <iostream>
#include <sstream>

#include "FunctionPage.h"

// Exit code 2 means a wrong command line; 1 means the notes could not be read, had errors, or the
// page failed to write.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: helpgen NOTES OUTPUT\n";
    return 2;
  }
  std::ifstream notesFile(argv[1], std::ios::binary);
  if (!notesFile) {
    std::cerr << "helpgen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream notes;
  notes << notesFile.rdbuf();
  const auto page = qlr::help::BuildFunctionPage(notes.str());
  // All errors are printed before leaving, and the output is opened only afterwards, so a failed
  // run leaves an earlier page untouched.
  for (const auto& error : page.errors) std::cerr << argv[1] << ": " << error << "\n";
  if (!page.errors.empty()) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << page.html;
  return out.good() ? 0 : 1;
}
