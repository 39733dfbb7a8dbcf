#pragma once
// String-table ids of the texts the persons, groups and text-database code shows or uses.

constexpr unsigned IDS_TXTDB_DEFAULT_MALE = 829;      // "kz40ger.adb"
constexpr unsigned IDS_TXTDB_DEFAULT_FEMALE = 836;    // "kz40ger.adb"
constexpr unsigned IDS_GROUP_KINDER = 837;            // "Kinder"
constexpr unsigned IDS_OLD_TEXT_DB = 3996;            // "kz98ger.mdb"
constexpr unsigned IDS_UPGRADED_TEXT_DB = 3997;       // "KZ98Texte.mdb"
constexpr unsigned IDS_TXTDB_KINDER_MALE = 7249;      // "Kinder.adb"
constexpr unsigned IDS_TXTDB_KINDER_FEMALE = 7252;    // "Kinder.adb"

constexpr unsigned IDS_PERSONS_DB_MISSING = 9300;
constexpr unsigned IDS_DB_NOT_READABLE = 9301;
constexpr unsigned IDS_DATES_UNREADABLE = 9302;
constexpr unsigned IDS_SEED_COPY_FAILED = 9303;
constexpr unsigned IDS_AAF_SKIPPED = 9304;
constexpr unsigned IDS_TEXT_COPY_FAILED = 9305;
constexpr unsigned IDS_UPGRADE_STEP_FAILED = 9306;
constexpr unsigned IDS_AAF_STORE_FAILED = 9307;
constexpr unsigned IDS_SEED_FOLDER_FAILED = 9308;
constexpr unsigned IDS_SEED_SOURCE_FAILED = 9309;
constexpr unsigned IDS_DATABASE_REFUSED = 9321;
constexpr unsigned IDS_DATABASE_WRITE_UNFINISHED = 9323;
constexpr unsigned IDS_PERSONS_READ_ONLY_AT_START = 9324;
constexpr unsigned IDS_DB_STEP_FAILED = 9325;        // a table or field step of the database helpers
constexpr unsigned IDS_DB_TABLE_EXISTS = 9326;
constexpr unsigned IDS_DB_FIELD_EXISTS = 9327;
// A journal beside a database: the file failed its check after the rollback (what the
// rollback did to the file and the journal), beside a journal that holds nothing, or later
// beside the copies kept then; a journal not rolled back, and why.
constexpr unsigned IDS_JOURNAL_ROLLBACK_DAMAGED = 9340;
constexpr unsigned IDS_JOURNAL_LEFTOVER_DAMAGED = 9341;
constexpr unsigned IDS_JOURNAL_IS_EMPTY = 9342;
constexpr unsigned IDS_JOURNAL_START_BLANK = 9343;
constexpr unsigned IDS_JOURNAL_COPIES_KEPT = 9344;
constexpr unsigned IDS_JOURNAL_NOT_APPLIED = 9345;
constexpr unsigned IDS_JOURNAL_FILE_CHANGED = 9346;
constexpr unsigned IDS_JOURNAL_FILE_UNCHANGED = 9347;
constexpr unsigned IDS_JOURNAL_REMOVED = 9348;
constexpr unsigned IDS_JOURNAL_STILL_THERE = 9349;
constexpr unsigned IDS_JOURNAL_OF_OTHER_FILE = 9350;
constexpr unsigned IDS_JOURNAL_CUT_SHORT = 9351;
constexpr unsigned IDS_JOURNAL_RECORD_DAMAGED = 9352;

// Groups and the open-chart dialog's database failures.
constexpr unsigned IDS_GROUP_NAME_TAKEN = 9400;
constexpr unsigned IDS_GROUP_NAME_NO_FILE = 9401;
constexpr unsigned IDS_GROUP_TEXTDB_TARGET_EXISTS = 9402;
constexpr unsigned IDS_GROUP_TEXTDB_RENAME_FAILED = 9403;
constexpr unsigned IDS_PERSONS_NOT_READABLE = 9404;
constexpr unsigned IDS_PERSONS_NOT_DELETED = 9405;
constexpr unsigned IDS_PERSONS_NOT_MOVED = 9406;
constexpr unsigned IDS_PERSONS_ZONE_NOT_WRITTEN = 9407;
constexpr unsigned IDS_PERSONS_GROUP_NOT_RENAMED = 9408;
constexpr unsigned IDS_PERSONS_NO_GROUP_INDEX = 9480;
constexpr unsigned IDS_PLACES_NOT_READABLE = 9409;
constexpr unsigned IDS_DB_REASON_READ_ONLY = 9410;
constexpr unsigned IDS_DB_REASON_LOCKED = 9411;
constexpr unsigned IDS_DB_REASON_MISSING = 9412;
constexpr unsigned IDS_DB_REASON_DAMAGED = 9413;
constexpr unsigned IDS_DB_REASON_NOT_PERSONS = 9414;
constexpr unsigned IDS_DB_REASON_DISK_FULL = 9415;
constexpr unsigned IDS_DB_REASON_OTHER = 9416;
constexpr unsigned IDS_DB_REASON_UNFINISHED_WRITE = 9417;
constexpr unsigned IDS_DB_REASON_EXISTS = 9418;
constexpr unsigned IDS_DB_REASON_NAME_TAKEN = 9434;
constexpr unsigned IDS_DB_REASON_INVALID_NAME = 9435;
constexpr unsigned IDS_DB_REASON_NO_MEMORY = 9436;
constexpr unsigned IDS_DB_REASON_SET_ASIDE = 9437;  // told once beside its journal
