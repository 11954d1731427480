-- The liability lists (reference group CHN001): the bases a liability exposure is measured on. A run
-- on a database that has some of them adds only those it lacks.

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXPOSURE-TYPE-CODE', '01', 1, 'Annual Turnover' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXPOSURE-TYPE-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXPOSURE-TYPE-CODE', '02', 1, 'Annual Payroll' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXPOSURE-TYPE-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXPOSURE-TYPE-CODE', '03', 1, 'Floor Area (sq m)' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXPOSURE-TYPE-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXPOSURE-TYPE-CODE', '04', 1, 'Contract Value' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXPOSURE-TYPE-CODE' AND code = '04' AND language_id = 1);
