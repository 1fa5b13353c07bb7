qlr_build_setting(ProgramName "Quillora" "the program's name as users see it")
qlr_build_setting(HelpFileName "Quillora.chm" "the help file, looked for beside the program file")
qlr_build_setting(MakerNotice "Copyright (C) Quillora Software, " "the maker's notice of the about box, followed there by the year")
