-- The reports a reference group offers on its report selection: the name shown, the report
-- definition file in [CL] ReportDirectory, and the 6-character report id.
CREATE TABLE IF NOT EXISTS treports (
    ref_group_cd       varchar(10)  NOT NULL,
    report_id          varchar(6)   NOT NULL,
    report_nm          varchar(60)  NOT NULL,
    report_file_nm     varchar(60)  NOT NULL,
    PRIMARY KEY (ref_group_cd, report_id)
);
