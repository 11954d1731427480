-- The instalment plans demo. P000000002 (W900000003) was issued with two instalments, 60 and 40
-- percent of its premium and taxes: what its enquiry shows and what its renewal starts from.
-- W900000095 is a new business of 8,000.00 with 440.00 of taxes and charges whose plan was saved
-- in four quarters, the taxes spread; W900000096 a new business without a plan yet; W900000097 an
-- endorsement of P000000002 with its plan; W900000098 its renewal, without a plan of its own.
INSERT INTO tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_dt, install_end_dt, install_pct,
                      install_amt, tax_amt, tax_fraction, src_sys_id, userid_cd, policy_no, certificate_no,
                      renewal_cert_no, endorsement_no)
VALUES ('W900000003', '1', 1, '001', '2026-01-01T00:00:00.000', '2026-07-01T00:00:00.000', 60, 3000, 165, 0.6, 'KR', 'DEMO', 'P000000002', 0, '000000', 0),
       ('W900000003', '1', 2, '001', '2026-07-01T00:00:00.000', '2027-01-01T00:00:00.000', 40, 2000, 110, 0.4, 'KR', 'DEMO', 'P000000002', 0, '000000', 0);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, inception_dt, expiry_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, inst_charge_mode_cd)
VALUES ('001', 'W900000095', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', 'D'),
       ('001', 'W900000096', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', NULL),
       ('001', 'W900000097', '1', 'CHN001', 'P000000002', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-03-01T00:00:00.000', 'ES', 'CNY', '001', 'D'),
       ('001', 'W900000098', '1', 'CHN001', 'P000000002', 0, '000001', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-01T00:00:00.000', 'RS', 'CNY', '001', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no, trans_type_cd, product_cd)
VALUES ('001', 'W900000095', '1', 0, 0, '000000', 'NS', 'PRP01'),
       ('001', 'W900000096', '1', 0, 0, '000000', 'NS', 'PRP01'),
       ('001', 'W900000097', '1', 0, 1, '000000', 'ES', 'PRP01'),
       ('001', 'W900000098', '1', 0, 0, '000001', 'RS', 'PRP01');
INSERT INTO tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_dt, install_end_dt, install_pct,
                       install_amt, tax_amt, tax_fraction, src_sys_id, userid_cd)
VALUES ('W900000095', '1', 1, '001', '2027-01-01T00:00:00.000', '2027-04-01T00:00:00.000', 25, 2000, 110, 0.25, 'KR', 'DEMO'),
       ('W900000095', '1', 2, '001', '2027-04-01T00:00:00.000', '2027-07-01T00:00:00.000', 25, 2000, 110, 0.25, 'KR', 'DEMO'),
       ('W900000095', '1', 3, '001', '2027-07-01T00:00:00.000', '2027-10-01T00:00:00.000', 25, 2000, 110, 0.25, 'KR', 'DEMO'),
       ('W900000095', '1', 4, '001', '2027-10-01T00:00:00.000', '2028-01-01T00:00:00.000', 25, 2000, 110, 0.25, 'KR', 'DEMO'),
       ('W900000097', '1', 1, '001', '2026-01-01T00:00:00.000', '2026-07-01T00:00:00.000', 60, 3000, 165, 0.6, 'KR', 'DEMO'),
       ('W900000097', '1', 2, '001', '2026-07-01T00:00:00.000', '2027-01-01T00:00:00.000', 40, 2000, 110, 0.4, 'KR', 'DEMO');
