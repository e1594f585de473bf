// The fixture's record: 52 bytes.
constexpr size_t kPrefsRecordBytes = 52;
inline constexpr PrefsUnitRange kPrefsTypeMap[] = {{0, 11, 4}, {12, 43, 1}, {44, 47, 2}, {48, 51, 4}};
