// The fixture's record: 44 bytes.
constexpr size_t kPrefsRecordBytes = 44;
inline constexpr PrefsUnitRange kPrefsTypeMap[] = {{0, 11, 4}, {12, 43, 1}};
