qlr_build_setting(ProgramName "Quillora" "the program's name as users see it")
qlr_build_setting(HelpFileName "Quillora.chm" "the help file, looked for beside the program file")
