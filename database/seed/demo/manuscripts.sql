-- Two manuscript endorsements of the demo's new business W900000025, and the counter their numbers
-- came from (new ones follow on).
INSERT INTO tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, mans_title_txt, mans_file_nm, userid_cd, created_dt, last_upd_dt, wip_mode_fg)
VALUES ('W900000025', '1', '001', NULL, 0, '000000', 0, 'Contractors on site', 'CL11', 'DEMO', '2026-12-15T10:00:00.000', '2026-12-16T09:30:00.000', 'N');
INSERT INTO tmansendtw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, mans_title_txt, mans_file_nm, userid_cd, created_dt, last_upd_dt, wip_mode_fg)
VALUES ('W900000025', '1', '001', NULL, 0, '000000', 0, 'Stock declaration(Warranty)', 'CL12', 'DEMO', '2026-12-15T11:00:00.000', '2026-12-15T11:00:00.000', 'N');
INSERT INTO tnextnum (number_kind, pol_iss_off_cd, last_no) VALUES ('MANSENDT', '', 12);
