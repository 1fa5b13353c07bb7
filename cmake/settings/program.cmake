qlr_build_setting(ProgramName "Quillora" "the program's name as users see it")
