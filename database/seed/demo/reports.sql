-- The demo office's reports on its report selection; their definitions are installed beside the
-- program ([CL] ReportDirectory of the shipped XQ5.INI).
INSERT INTO treports (ref_group_cd, report_id, report_nm, report_file_nm)
VALUES ('CHN001', 'CR0001', 'Production Register', 'prodreg.xml'),
       ('CHN001', 'CR0002', 'Producer Portfolio Report', 'pfolio.xml'),
       ('CHN001', 'CR0003', 'Print Renewal Reminder Letters', 'renewal_letters.xml');
