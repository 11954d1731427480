-- The demo's bank certificate import: the certificate product's master policy MC0283, issued
-- from WIP W900000283, under which the banks' mortgage certificates become WIPs (the request
-- worker copies it). The clients the demo files name hold their RUTs already (8000001 and
-- 8000002, clients.sql); docs/bank_certificate_files/ holds a file of each layout.
INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('MAR02', 'MC0283');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000283', '1', 'CHN001', 'MC0283', 0, '000000', 0, 'MAR02', '8000007', 'Pearl River Holdings', '1', 10, 'P', '2026-07-01T00:00:00.000', '2027-07-01T00:00:00.000', '2026-07-01T00:00:00.000', '2027-07-01T00:00:00.000', '2026-07-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', 'M', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000283', '1', 'MC0283', 0, 0, '000000', 'N', 'NS', 'MAR02', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000283', '1', '001', 'MC0283', 0, '000000', 0, 'N', 'BD');
