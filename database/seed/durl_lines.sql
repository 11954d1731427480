-- The loss-history system's lines: minor lines of the property and liability major lines and their
-- class perils (the codes the gateway's requests carry).
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('01', 'A', 'Buildings and Contents', '101', 'Fire and Lightning');
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('01', 'A', 'Buildings and Contents', '102', 'Flood');
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('01', 'A', 'Buildings and Contents', '103', 'Windstorm');
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('01', 'B', 'Business Interruption', '201', 'Loss of Profits');
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('02', 'G', 'General Liability', '301', 'Public Liability');
INSERT INTO tdurlline (major_line_cd, minor_line_cd, minor_line_desc, class_peril_cd, class_peril_nm) VALUES ('02', 'G', 'General Liability', '302', 'Products Liability');
