# Fixed texts of the button store. Stored files depend on them: files are interchangeable only
# between builds that share these values.
qlr_build_setting(DefaultDataFilePassword "Marvelin" "data-file key until the user sets a password (8 letters)")
qlr_build_setting(EmptyPasswordSubstitute "Blank" "key tried when the user answers the password prompt with nothing")
qlr_build_setting(LineCipherIV "Quill Lines" "initialisation text of the line cipher (11 characters)")
qlr_build_setting(LegacyScrambleMask "90" "one-byte XOR mask of the old plain data file, in decimal")
qlr_build_setting(GroupFileKey "${QLR_DefaultDataFilePassword}" "key of the group files")
qlr_build_setting(DataFileMarker "Quillora Data 1.0" "text whose enciphered form heads the data file")
qlr_build_setting(ExampleSiteCaption "Quillora Web" "caption of the example group's web-site button")
qlr_build_setting(ExampleSiteHint "Visit the Quillora web site. Right click to edit." "hint of that button")
qlr_build_setting(MakerUrl "https://www.quillora.example/" "the maker's web address")
qlr_build_setting(SupportEmail "support@quillora.example" "the maker's support address")
qlr_build_setting(ExampleSiteUrl "${QLR_MakerUrl}" "address that button opens")
qlr_build_setting(ExamplePlaylistUrl "https://www.youtube.com/results?search_query=quillora+how+to" "how-to videos the example group's last button opens")
